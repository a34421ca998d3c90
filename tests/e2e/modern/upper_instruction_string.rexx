-- expect: 3025 at 2
upper 'x'
