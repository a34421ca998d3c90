-- expect: 3021 at 2
if a then nop else nop
