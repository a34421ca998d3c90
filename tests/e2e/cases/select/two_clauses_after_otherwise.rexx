/* expect: 4018 at 5:3 */
select
  when a then nop
  otherwise say 1
  say 2
end
