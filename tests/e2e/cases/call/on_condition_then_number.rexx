/* expect: 3020 at 2:14 */
call on halt 5
