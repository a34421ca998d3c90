/* expect: 3022 at 2:10 */
do i = 1 )
