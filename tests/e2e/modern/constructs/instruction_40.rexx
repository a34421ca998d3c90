-- expect: complete
x = 1
y = 2
