-- expect: complete
x = f(,)
