-- expect: 3017 at 2
call f a)
