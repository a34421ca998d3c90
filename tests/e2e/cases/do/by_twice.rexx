/* expect: 3022 at 2:15 */
do i = 1 by 1 by 2
