-- expect: 3012 at 2
arg a b,
