-- expect: 3005 at 2
say f(1 2
