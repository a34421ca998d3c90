-- expect: 3022 at 2
do i = 1 to 10 to 20
end
