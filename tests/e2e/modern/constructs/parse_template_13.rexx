-- expect: complete
parse var x a.1 b
