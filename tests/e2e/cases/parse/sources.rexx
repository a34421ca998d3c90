/* expect: complete at 10 */
parse arg a b
parse linein line
parse pull a . c
parse source s1 s2 s3
parse var x a ',' b
parse version v
parse value f(x) with a b
parse value x with
