-- expect: complete
x = f(,,)
