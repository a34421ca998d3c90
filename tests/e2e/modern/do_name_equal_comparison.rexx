-- expect: 3110 at 4
do i = 1 to 2
end
do i == 1
end
