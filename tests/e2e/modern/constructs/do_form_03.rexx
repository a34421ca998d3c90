-- expect: 3022 at 2
do i = 1 by 1 by 2
end
