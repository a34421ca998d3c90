-- expect: 3016 at 2
call on novalue
