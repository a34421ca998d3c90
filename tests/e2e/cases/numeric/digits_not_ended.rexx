/* expect: 4008 at 2 */
numeric digits 5 )
