/* expect: 506 at 2 */
x = ' 12'x
