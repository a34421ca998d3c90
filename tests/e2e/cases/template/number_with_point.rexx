/* expect: 3012 at 2 */
arg a 1.5 b
