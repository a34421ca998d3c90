-- expect: 4007 at 2
numeric
