/* expect: 3005 at 2:10 */
x = f(a b
