-- expect: complete
say 'a', /* c */
'b'
