/* expect: 3010 at 3 */
a = 1
say (a)(a
