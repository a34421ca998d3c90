/* expect: 3006 at 3 */
say 1
1 = 2
