/* expect: 4008 at 2:16 */
numeric fuzz x )
