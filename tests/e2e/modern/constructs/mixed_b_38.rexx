-- expect: complete
x = 1 + ,
 -2
