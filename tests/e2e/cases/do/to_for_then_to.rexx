/* expect: 3022 at 2:21 */
do i = 1 to 5 for 3 to 6
