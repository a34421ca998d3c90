/* expect: 3024 at 4:1 */
select
  when a say x
end
