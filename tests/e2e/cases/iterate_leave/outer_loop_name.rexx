/* expect: complete at 8 */
do i = 1 to 2
  do j = 1 to 2
    leave i
    iterate j
  end
end
