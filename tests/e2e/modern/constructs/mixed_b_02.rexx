-- expect: complete
say f /* */ (1)
say f (1)
