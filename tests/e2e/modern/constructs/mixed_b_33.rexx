-- expect: complete
call f ,
 1
exit
f: return
