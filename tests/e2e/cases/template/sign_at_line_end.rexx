/* expect: 3008 at 2 */
arg a -
