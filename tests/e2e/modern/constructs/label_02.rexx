-- expect: complete
a: b: c: nop
