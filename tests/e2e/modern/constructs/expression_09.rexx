-- expect: complete
x = a.b.c d.1
