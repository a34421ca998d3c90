/* expect: 4101 at 2:2 */
f(1)
