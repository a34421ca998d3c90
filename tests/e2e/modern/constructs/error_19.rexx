-- expect: complete
numeric fuzz
