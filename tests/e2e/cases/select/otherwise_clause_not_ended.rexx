/* expect: 4018 at 4:20 */
select
  when a then nop
  otherwise drop (b) c
end
