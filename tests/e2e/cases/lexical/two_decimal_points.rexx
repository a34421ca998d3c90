/* expect: 503 at 2:9 */
x = 1 + 1.2.3
