-- expect: complete
if a then if b then nop
else nop
