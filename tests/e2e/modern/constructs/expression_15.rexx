-- expect: complete
x = +1
y = -x
z = \\x
