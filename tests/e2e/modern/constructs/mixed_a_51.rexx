-- expect: complete
signal off error
call off error
