-- expect: complete
parse var x.1 a
