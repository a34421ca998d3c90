-- expect: complete
x = 'a'x
