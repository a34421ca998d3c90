-- expect: complete
x.=''
do i = 1 to x.0; say x.i; end
lab: say 1
return x.1
