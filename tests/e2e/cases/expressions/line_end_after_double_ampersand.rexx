/* expect: 4102 at 3:13 */
x = 1
say a & b &&
