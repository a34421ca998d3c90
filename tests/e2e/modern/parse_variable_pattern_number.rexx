-- expect: 3012 at 2
parse var x a (7)
