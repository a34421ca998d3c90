/* expect: 4102 at 2:7 */
do i =
