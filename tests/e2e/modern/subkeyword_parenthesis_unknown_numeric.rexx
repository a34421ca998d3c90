-- expect: 4007 at 3
numeric digits(3)
numeric foo(1)
