/* expect: 4011 at 2 */
parse upper upper a
