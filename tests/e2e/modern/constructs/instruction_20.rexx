-- expect: 3014 at 2
call (f)
