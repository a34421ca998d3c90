/* expect: 4011 at 2:7 */
parse x
