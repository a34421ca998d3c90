-- expect: 3010 at 2
x = (1
