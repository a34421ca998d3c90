/* expect: 3010 at 2:7 */
x = (a
