-- expect: 3022 at 4
do i = 1 to 5 while to; end
do to = 1 to 3; end
do i = 1 to by
end
