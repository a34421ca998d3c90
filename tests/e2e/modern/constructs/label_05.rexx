-- expect: complete
x.y: nop
