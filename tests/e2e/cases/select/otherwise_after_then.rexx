/* expect: 3030 at 3:15 */
select
  when a then otherwise
end
