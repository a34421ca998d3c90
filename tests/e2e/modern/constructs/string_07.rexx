-- expect: complete
x = 'abc'y
