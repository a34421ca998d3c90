-- expect: complete
call charout , 'x'
call lineout , 'y'
