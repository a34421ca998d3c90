-- expect: complete
call lineout 'f', , 1
exit -1
