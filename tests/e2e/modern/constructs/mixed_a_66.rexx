-- expect: complete
parse var x a 1 b 1 c
