-- expect: complete
say
say 'x'
nop
exit
exit 1
return
return 1
drop a b.c d.
procedure
procedure expose a b. (c)
push
push 1
queue 1
queue
