/* expect: 4008 at 2 */
numeric fuzz x )
