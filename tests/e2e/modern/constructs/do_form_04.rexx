-- expect: 305 at 3
do i = 1
end j
