-- expect: complete
call f 1, 2, 3
exit
f: return
