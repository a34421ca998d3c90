-- expect: 3013 at 2
call
