-- expect: 3032 at 2
if a then else nop
