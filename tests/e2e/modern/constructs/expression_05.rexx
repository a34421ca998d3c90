-- expect: complete
x = f(1,)
