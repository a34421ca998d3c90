-- expect: complete
call f /* c */ 1
exit
f: return
