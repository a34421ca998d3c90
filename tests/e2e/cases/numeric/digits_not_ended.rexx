/* expect: 4008 at 2:18 */
numeric digits 5 )
