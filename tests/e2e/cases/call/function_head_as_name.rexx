/* expect: 3014 at 2:6 */
call f(1)
