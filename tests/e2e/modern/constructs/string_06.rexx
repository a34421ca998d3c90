-- expect: complete
x = '1 0101'b
