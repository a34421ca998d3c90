-- expect: complete
say 1e3x
