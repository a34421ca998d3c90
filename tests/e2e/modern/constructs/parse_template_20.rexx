-- expect: complete
parse var x a + 3 b
