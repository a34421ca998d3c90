-- expect: complete
x = '4142 43'x
