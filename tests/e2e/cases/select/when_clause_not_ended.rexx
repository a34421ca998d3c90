/* expect: 4017 at 3:22 */
select
  when a then drop (b) c
end
