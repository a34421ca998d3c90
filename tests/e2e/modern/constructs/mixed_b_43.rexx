-- expect: complete
x = 'a' ; /* c */
