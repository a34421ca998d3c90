/* expect: 3010 at 2 */
call check('a'
