-- expect: complete
arg a b, c
pull d
