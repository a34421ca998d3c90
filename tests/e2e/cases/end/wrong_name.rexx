/* expect: 305 at 4:5 */
do i = 1 to 3
  say i
end j
