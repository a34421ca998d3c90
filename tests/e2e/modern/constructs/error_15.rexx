-- expect: 3020 at 2
call on error name
