-- expect: 4001 at 2
call off error name x
