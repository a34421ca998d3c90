-- expect: complete
call #f
exit
#f: return
