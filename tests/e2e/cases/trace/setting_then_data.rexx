/* expect: 4001 at 2 */
trace off x
