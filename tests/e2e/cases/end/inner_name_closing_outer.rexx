/* expect: 305 at 4:7 */
do i = 1 to 3
  do j = 1 to 3
  end i
end
