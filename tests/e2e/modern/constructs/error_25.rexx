-- expect: 3009 at 2
drop a (b
