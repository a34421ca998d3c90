/* expect: 3110 at 2:8 */
x = a =
