/* expect: 301 at 2 */
call f ,,,,,,,,,,,,,,,,,,,,x
