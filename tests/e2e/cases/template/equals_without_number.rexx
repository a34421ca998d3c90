/* expect: 3008 at 2:10 */
pull a = b
