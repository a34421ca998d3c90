/* expect: 3022 at 2:26 */
do i = 1 to 5 by 1 for 3 by 2
