/* expect: 3030 at 3 */
x = 1
otherwise say x
