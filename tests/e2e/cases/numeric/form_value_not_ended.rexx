/* expect: 4009 at 2:22 */
numeric form value x )
