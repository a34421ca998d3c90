/* expect: 3027 at 4:3 */
select
  when a then say 1
  say x
end
