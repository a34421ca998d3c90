-- expect: 3110 at 3
x = 1
x/* c */=<1
