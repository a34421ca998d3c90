/* expect: 4102 at 2:6 */
queue
