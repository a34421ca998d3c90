-- expect: complete
say 1.2.3
