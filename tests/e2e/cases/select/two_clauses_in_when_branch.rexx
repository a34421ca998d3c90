/* expect: 3027 at 3:22 */
select
  when a then say 1; say 2
end
