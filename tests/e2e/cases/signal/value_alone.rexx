/* expect: 4102 at 2:13 */
signal value
