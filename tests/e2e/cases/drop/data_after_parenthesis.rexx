/* expect: 4001 at 2:8 */
drop (a) b
