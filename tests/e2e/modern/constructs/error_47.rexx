-- expect: 3030 at 2
when a
