-- expect: 4001 at 2
address (a) b
