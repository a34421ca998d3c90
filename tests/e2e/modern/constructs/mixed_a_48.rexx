-- expect: complete
call _x
exit
_x: return
