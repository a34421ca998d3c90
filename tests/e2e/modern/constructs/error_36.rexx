-- expect: 3022 at 2
do i = 1 to 5 for 2 for 3
end
