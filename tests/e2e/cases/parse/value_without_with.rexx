/* expect: 4012 at 2:14 */
parse value x
