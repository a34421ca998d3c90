-- expect: 3032 at 2
if a then nop; else nop; else nop
