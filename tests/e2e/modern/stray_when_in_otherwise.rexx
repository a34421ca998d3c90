/* expect: 3030 at 6 */
x = 1
select
  when x = 2 then nop
  otherwise nop
  when x = 1 then nop
end
