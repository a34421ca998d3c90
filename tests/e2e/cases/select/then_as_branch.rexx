/* expect: 3110 at 3:15 */
select
  when a then then say x
end
