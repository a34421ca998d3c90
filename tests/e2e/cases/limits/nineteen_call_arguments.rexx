/* expect: complete at 3 */
call f ,,,,,,,,,,,,,,,,,,,x
