/* expect: 3019 at 2:15 */
call on error trap
