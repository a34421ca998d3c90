/* expect: 502 at 2:9 */
x = 1 + 3e+
