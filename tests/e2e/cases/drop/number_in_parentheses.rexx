/* expect: 3006 at 2 */
drop (5)
