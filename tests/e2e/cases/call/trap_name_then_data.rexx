/* expect: 4001 at 2:22 */
call on error name t x
