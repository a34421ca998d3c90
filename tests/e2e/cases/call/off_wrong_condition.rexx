/* expect: 3015 at 2 */
call off syntax
