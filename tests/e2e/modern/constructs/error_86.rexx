-- expect: 3021 at 2
nop;nop nop
