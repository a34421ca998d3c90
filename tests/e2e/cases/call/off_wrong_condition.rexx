/* expect: 3015 at 2:10 */
call off syntax
