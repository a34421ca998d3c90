-- expect: complete
x = a.
y = .a
