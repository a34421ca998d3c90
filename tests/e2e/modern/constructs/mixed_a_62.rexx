-- expect: complete
do i = 1 to 5 by 1; nop; end i
