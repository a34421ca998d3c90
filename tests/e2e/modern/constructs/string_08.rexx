-- expect: complete
x = 'ab'X
y = '01'B
