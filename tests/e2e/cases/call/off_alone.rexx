/* expect: 3015 at 2:9 */
call off
