/* expect: complete at 10 */
call on error
call on failure
call on halt name trap
call on notready name t
call off error
call off failure
call off halt
call off notready
