-- expect: complete
x = f(a b, c d)
