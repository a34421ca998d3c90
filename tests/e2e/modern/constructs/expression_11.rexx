-- expect: complete
x = 1e
