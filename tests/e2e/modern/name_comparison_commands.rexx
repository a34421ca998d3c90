-- expect: complete
x = 1
x >= 1
x \== 1
x < 1
x <> 1
say x == 1
if x == 1 then nop
