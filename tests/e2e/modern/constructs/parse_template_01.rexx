-- expect: complete
parse arg a b c
parse arg a, b, c
parse arg a . , b
parse arg 'x' a +2 b -1 c
parse var x a 3 b =5 c
parse value 'a b' with a (d) b
parse var x a '.' b
parse pull x
parse upper arg a
parse source os how name
parse version v
parse linein l
