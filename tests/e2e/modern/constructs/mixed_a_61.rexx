-- expect: complete
x = when(1)
y = end(2)
