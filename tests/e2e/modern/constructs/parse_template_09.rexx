-- expect: complete
parse value x with a b,c
