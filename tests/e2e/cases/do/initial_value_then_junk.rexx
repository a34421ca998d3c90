/* expect: 3022 at 2 */
do i = 1 )
