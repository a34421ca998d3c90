-- expect: 3006 at 3
say 1
100 /* c */ = 1
