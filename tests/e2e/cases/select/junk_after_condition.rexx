/* expect: 3024 at 3:10 */
select
  when a ) then nop
end
