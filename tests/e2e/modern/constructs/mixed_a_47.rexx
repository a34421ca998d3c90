-- expect: complete
call a.b
exit
a.b: return
