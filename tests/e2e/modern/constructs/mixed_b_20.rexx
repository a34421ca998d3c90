-- expect: complete
x = - - 1
y = + - 1
z = \ \ 1
w = 1 - - 1
v = (1) + (2)
u = 2 ** -1
