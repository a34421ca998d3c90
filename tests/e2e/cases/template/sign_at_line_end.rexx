/* expect: 3008 at 2:8 */
arg a -
