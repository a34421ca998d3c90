-- expect: 303 at 2
do i = 1 to 5
