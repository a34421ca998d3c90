-- expect: 3025 at 3
upper x
upper x = 1
