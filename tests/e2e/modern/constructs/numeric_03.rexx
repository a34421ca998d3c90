-- expect: complete
numeric digits 5 6
