-- expect: complete
call on error name handler
exit
handler: return
