/* expect: 3110 at 2, 3110 at 2, 3010 at 2 */
say 1 + ; say 2 ; say 3 * ; say 4 ; x = (5
say 'next line'
