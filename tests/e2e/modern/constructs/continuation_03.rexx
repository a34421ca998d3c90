-- expect: complete
x = 1 , /* c */
 + 2
