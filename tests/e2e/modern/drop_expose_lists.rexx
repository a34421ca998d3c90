/* expect: complete */
list = 'a b'
drop (list) c (list) d
call sub
exit
sub: procedure expose (list) e
return
