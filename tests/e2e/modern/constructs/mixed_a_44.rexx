-- expect: complete
x = y z
