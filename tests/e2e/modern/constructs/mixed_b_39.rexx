-- expect: complete
parse value 1 2 with,
 a b
