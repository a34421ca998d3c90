/* expect: 4009 at 2:16 */
numeric form x )
