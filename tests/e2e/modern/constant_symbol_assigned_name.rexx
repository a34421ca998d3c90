/* expect: 3006 at 3 */
x1 = 2; x.1 = 3; x.1abc = 4
1abc = 2
