/* expect: 3022 at 2:21 */
do i = 1 for 3 by 1 for 4
