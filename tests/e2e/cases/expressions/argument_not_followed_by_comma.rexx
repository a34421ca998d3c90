/* expect: 3005 at 2 */
x = f(a b
