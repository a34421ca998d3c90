/* expect: 3016 at 2:9 */
call on novalue
