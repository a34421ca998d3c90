-- expect: 3025 at 2
parse var(a) b
