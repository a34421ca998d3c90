/* expect: 3110 at 2, 3023 at 6, 3030 at 7 */
if x = * 1 then select
  when a then say 1
  otherwise say 2
end
end
when b then nop
say 3
