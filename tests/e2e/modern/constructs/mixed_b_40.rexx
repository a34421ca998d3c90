-- expect: complete
do i = 1,
 to 2
end
