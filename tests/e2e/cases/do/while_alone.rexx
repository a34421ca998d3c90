/* expect: 4102 at 2:9 */
do while
