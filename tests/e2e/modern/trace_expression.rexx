-- expect: complete
trace (1) 2
trace 1 2
trace "a" b
trace 1.5 x
trace "?r"
trace 5
