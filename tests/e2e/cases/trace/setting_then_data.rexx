/* expect: 4001 at 2:11 */
trace off x
