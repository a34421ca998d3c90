-- expect: complete
do i = 1,
 to 5
end
