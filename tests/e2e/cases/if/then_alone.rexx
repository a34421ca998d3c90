/* expect: 4102 at 2:3 */
if
