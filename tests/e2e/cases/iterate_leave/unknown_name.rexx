/* expect: 306 at 3:9 */
do i = 1 to 3
  leave z
end
