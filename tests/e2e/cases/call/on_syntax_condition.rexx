/* expect: 3016 at 3 */
/* CALL ON with a keyword that is not a condition. */
call on syntax
