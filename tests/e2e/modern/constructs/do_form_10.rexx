-- expect: 3021 at 2
do i = 1 while x until y
end
