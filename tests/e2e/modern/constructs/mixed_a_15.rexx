-- expect: complete
say 'a:b'
x = y = z
y = \x
y = x \= 1 & \ z
say -x +x
