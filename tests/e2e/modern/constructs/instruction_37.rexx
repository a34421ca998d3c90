-- expect: 3006 at 3
x = .5
.abc = 1
