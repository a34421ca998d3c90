-- expect: complete
call 'lab'; call 'two'
'ls' '-l'
'a' = 1
'a' (1)
exit
'lab': return
'TWO' /* c */ : return
