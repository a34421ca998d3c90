/* expect: 3022 at 2:16 */
do i = 1 for 3 for 4
