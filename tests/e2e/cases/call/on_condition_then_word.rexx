/* expect: 3019 at 2 */
call on error trap
