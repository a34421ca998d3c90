-- expect: 4012 at 2
parse value x
