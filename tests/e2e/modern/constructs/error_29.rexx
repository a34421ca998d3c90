-- expect: 4016 at 2
say f(1),(2)
