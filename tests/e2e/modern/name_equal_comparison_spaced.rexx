-- expect: 3110 at 3
say 1
x.y = = 1
