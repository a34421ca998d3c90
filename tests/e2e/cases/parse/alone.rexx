/* expect: 4011 at 2:6 */
parse
