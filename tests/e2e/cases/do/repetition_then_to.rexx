/* expect: 3022 at 2:6 */
do 3 to 5
