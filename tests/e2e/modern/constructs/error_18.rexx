-- expect: complete
numeric digits 1 2
