-- expect: 3021 at 2
nop 1
