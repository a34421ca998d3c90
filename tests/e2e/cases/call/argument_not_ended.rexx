/* expect: 3017 at 2:10 */
call f a )
