-- expect: complete
call f 1 2
exit
f: return
