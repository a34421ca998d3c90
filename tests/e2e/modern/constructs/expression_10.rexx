-- expect: complete
x = 1e5 1E+5 .5 5. 1.5e-3
