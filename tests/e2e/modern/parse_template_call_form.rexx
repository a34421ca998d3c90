/* expect: 3012 at 3 */
j = 1
parse arg a(j) b
