-- expect: complete
parse var x a 'x' -1 b +1 c
