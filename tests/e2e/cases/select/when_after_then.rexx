/* expect: 3030 at 3:15 */
select
  when a then when b then say x
end
