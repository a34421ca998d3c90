-- expect: 3022 at 2
do i = for
end
