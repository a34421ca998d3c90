-- expect: complete
do i >= 1
end
do i/**/= 1 to 2
end
do i
end
