/* expect: 4011 at 2:13 */
parse upper upper a
