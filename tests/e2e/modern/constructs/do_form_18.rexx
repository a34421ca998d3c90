-- expect: complete
do i
end
