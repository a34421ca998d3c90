-- expect: complete
call lab
exit
lab : return
