-- expect: complete
parse var x a +(n) b
parse var x a =(n) b -(k) c
parse var x a 1 b 5
parse var x 'a' -1 b
parse var x a, b
