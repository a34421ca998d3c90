-- expect: complete
x.1 = 1 = 2
