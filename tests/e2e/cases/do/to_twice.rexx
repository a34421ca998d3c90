/* expect: 3022 at 2 */
do x = 1 to 2 to 3
