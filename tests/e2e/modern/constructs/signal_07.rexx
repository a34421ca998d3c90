-- expect: complete
call on error
call on halt name h
call off error
