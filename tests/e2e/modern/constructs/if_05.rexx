-- expect: 3110 at 3
if a then nop
else
