-- expect: complete
do i.j = 1 to 2; end i.j
