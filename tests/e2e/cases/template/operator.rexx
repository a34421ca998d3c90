/* expect: 3012 at 2:7 */
arg a * b
