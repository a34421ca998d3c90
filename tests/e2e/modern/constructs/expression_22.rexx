-- expect: complete
x = a<>b
y = a><b
