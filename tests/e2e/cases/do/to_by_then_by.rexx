/* expect: 3022 at 2:20 */
do i = 1 by 1 to 5 by 2
