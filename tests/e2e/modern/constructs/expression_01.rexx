-- expect: complete
x = 1 + 2 * 3 ** 4 // 5 % 6 / 7 - -8
y = \x & x | x && x
z = x || y x''y
w = (1)
