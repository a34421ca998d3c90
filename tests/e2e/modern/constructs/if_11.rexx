-- expect: complete
if (a) then nop
if a then if b then nop; else nop; else nop
