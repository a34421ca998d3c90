-- expect: 3032 at 2
else nop
