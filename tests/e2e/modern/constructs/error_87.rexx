-- expect: complete
say 1e
