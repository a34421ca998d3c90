/* expect: 3110 at 2:15 */
do i = 1 to f(by) by 2
