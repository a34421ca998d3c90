/* expect: 4102 at 2, 3023 at 6 */
x = (
do i = 1 to 3
  say i
end
end
say 1
