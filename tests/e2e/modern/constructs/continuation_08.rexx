-- expect: complete
x = f(1,
 2)
