-- expect: complete
do i = 1 to 3
  leave j
end
