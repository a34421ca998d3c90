/* expect: 3010 at 3 */
numeric digits 9
numeric digits(9
