-- expect: 3110 at 2
do i == 1
end
