/* expect: 3010 at 3 */
-- the parenthesis holds the first argument only
call check('a', 'b')
