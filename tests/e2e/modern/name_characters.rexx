/* expect: complete */
#count = 1; $total = 2; @at = 3
x#y = #count + $total + @at
say x#y a@b.$i
call @sub
exit
@sub: return
