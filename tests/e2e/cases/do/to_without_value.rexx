/* expect: 4102 at 2:12 */
do i = 1 to
