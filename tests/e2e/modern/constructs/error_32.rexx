-- expect: 3010 at 2
say ((1)
