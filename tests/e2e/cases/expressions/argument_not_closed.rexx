/* expect: 3005 at 3:14 */
say 1
say f(a, g(b)
