/* expect: 304 at 6 */
x = 1
select
  when x = 2 then say 2
  otherwise say 1
  say 2
