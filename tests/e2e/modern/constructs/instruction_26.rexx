-- expect: complete
x =
