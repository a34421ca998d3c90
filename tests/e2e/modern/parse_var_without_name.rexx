/* expect: 3025 at 3 */
x = 1
parse var
