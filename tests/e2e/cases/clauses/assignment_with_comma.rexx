/* expect: 4101 at 2:8 */
x = a, b
