/* expect: complete at 4 */
parse arg
parse pull
