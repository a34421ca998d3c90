/* expect: 4011 at 2:12 */
parse upper
