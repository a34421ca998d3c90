/* expect: complete at 3 */
call f ,,,,,,,,,,g(,,,,,,,,,,,,,,,,,,,), ,,,,,,,,x
