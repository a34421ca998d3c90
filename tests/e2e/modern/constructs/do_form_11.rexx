-- expect: complete
do i = 1 to 5
  iterate i
  leave
end
