-- expect: complete
parse arg a . 1 all
parse var all with
parse value date() time() with d t
parse arg a b . , c
