-- expect: 3023 at 4
do i = 1 to 5
end
end
