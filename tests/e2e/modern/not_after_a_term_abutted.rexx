-- expect: 4101 at 2
x = a\b
