/* expect: 3016 at 2:8 */
call on
