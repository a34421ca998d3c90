-- expect: 305 at 3
do i = 1 to 3
end j
