-- expect: complete
address system
'ls'
address
address cmd 'x'
