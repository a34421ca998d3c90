-- expect: complete
say 'a'	'b'
