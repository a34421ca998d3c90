/* expect: 4017 at 3 */
select
  when a then drop (b) c
end
