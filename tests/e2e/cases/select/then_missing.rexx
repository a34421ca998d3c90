/* expect: 3024 at 4 */
select
  when a say x
end
