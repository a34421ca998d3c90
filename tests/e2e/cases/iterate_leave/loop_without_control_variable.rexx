/* expect: 306 at 3 */
do 3
  iterate x
end
