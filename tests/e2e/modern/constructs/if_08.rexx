-- expect: complete
if a = 1 & b = 2 | \c then nop
