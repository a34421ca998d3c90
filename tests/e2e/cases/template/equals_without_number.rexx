/* expect: 3008 at 2 */
pull a = b
