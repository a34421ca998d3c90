-- expect: complete
call a
exit
a:
b: procedure expose x
 return
