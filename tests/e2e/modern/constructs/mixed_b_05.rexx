-- expect: complete
do i = 1 to 5by 1
end
