/* expect: 4001 at 2 */
drop (a) b
