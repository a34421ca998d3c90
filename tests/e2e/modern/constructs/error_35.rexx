-- expect: 3021 at 2
do i = 1 to 5 while x until y while z
end
