-- expect: 3010 at 2
parse var x a (b
