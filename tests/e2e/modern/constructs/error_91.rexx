-- expect: complete
say 1_000
