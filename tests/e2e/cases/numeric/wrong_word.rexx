/* expect: 4007 at 2:9 */
numeric x
