/* expect: 3022 at 2:15 */
do x = 1 to 2 to 3
