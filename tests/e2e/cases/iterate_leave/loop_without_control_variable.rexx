/* expect: 306 at 3:11 */
do 3
  iterate x
end
