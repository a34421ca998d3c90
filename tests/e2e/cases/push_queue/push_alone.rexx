/* expect: 4102 at 2:5 */
push
