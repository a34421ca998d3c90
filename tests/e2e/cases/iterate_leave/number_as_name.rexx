/* expect: 3021 at 3:9 */
do i = 1 to 3
  leave 5
end
