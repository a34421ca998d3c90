/* expect: 3030 at 3 */
select
  when a then otherwise
end
