-- expect: 3025 at 2
drop a(b)
