/* expect: 3008 at 2:9 */
arg a + x
