/* expect: 3110 at 4, 3010 at 7 */
say 'start'
do i = 1 to 3
  say i +
  say 'fine'
end
x = (1
