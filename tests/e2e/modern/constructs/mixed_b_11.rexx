-- expect: complete
say: nop
call say
exit
