/* expect: 4102 at 2:10 */
call f a,;
