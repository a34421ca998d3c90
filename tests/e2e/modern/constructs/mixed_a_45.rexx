-- expect: complete
say 'a'	'b'		'c'
