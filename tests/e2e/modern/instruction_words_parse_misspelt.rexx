/* expect: 4011 at 2 */
parse lowercase var x a
