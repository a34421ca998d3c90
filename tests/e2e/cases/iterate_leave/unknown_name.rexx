/* expect: 306 at 3 */
do i = 1 to 3
  leave z
end
