-- expect: 3032 at 2
if a = b then; else nop
