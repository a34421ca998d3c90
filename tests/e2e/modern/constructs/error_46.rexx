-- expect: 3032 at 4
if a then nop
else
else nop
