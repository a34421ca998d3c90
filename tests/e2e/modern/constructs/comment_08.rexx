-- expect: complete
say 'a' /* */ 'b'
say 'a'/* */'b'
