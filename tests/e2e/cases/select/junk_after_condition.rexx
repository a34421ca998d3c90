/* expect: 3024 at 3 */
select
  when a ) then nop
end
