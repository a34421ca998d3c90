/* expect: 4001 at 2:15 */
call off halt x
