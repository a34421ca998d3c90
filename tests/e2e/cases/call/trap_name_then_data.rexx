/* expect: 4001 at 2 */
call on error name t x
