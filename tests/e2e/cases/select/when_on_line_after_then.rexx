/* expect: 3030 at 4:3 */
select
  when a then
  when b then say x
end
