-- expect: complete
call 'lab'
exit
'lab'/* c */: return
