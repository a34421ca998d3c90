/* expect: 4102 at 2:8 */
options
