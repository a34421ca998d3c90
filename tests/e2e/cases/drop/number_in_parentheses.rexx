/* expect: 3006 at 2:7 */
drop (5)
