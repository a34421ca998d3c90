/* expect: 3110 at 2, 3110 at 4 */
do i = 1 to +
  say i
  say i +
end i
say 'after the loop'
