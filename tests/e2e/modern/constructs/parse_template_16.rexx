-- expect: complete
parse var x a "b"x c
