-- expect: complete
say 'a' /* multi
 line */ 'b'
