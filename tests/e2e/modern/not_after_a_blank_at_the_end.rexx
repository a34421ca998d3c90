-- expect: 3110 at 2
x = a \
