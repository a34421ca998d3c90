/* expect: 4012 at 2:19 */
parse value with a
