-- expect: 3024 at 2
if then nop
