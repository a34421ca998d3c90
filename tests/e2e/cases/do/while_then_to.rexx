/* expect: 3021 at 2:18 */
do i = 1 while x to 5
