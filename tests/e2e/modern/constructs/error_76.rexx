-- expect: 4014 at 2
push 1,
