-- expect: 3012 at 2
parse var x a (b(1)) c
