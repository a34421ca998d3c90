/* expect: complete at 7 */
select
  when a then say 1
  when b then say 2
  otherwise say 3
end
