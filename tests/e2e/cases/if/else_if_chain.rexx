/* expect: complete at 9 */
if a = 1 then say 'one'
else if a = 2 then say 'two'
else if a = 3 then say 'three'
else say 'more'
do i = 1 to 2
  if i > 1 then nop; else if i < 0 then nop
end
