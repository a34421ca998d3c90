-- expect: complete
x.1.2.3 = 4
x.a.b = x.1.2.3
