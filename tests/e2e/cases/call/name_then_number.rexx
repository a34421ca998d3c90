/* expect: 3020 at 2:19 */
call on halt name 5
