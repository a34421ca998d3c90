-- expect: complete
parse var x a (b) c ( d ) e
parse var x a +(b) c =(d) e -(f) g
parse var x a (b /* c */) c
arg a (b.c) c
