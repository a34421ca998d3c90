/* expect: complete at 13 */
do i = 1 to 3
end i
do i = 1 to 3
  do j = 1 to 3
  end j
end i
if a then do k = 1 to 2
  nop
end k
else do m = 1 to 2
end m
