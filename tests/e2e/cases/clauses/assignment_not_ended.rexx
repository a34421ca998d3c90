/* expect: 4101 at 2:7 */
x = a )
