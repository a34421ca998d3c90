-- expect: complete
x = abs(-1) max(1,2) min(1,2)
