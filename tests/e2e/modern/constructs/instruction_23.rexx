-- expect: complete
x.1.2 = 3
x. = 0
x.a.b = 1
