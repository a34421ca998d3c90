-- expect: complete
parse var x a '41'x b
