/* expect: 4007 at 2:8 */
numeric
