/* expect: 4009 at 2 */
numeric form x )
