/* expect: 3009 at 2:8 */
drop (a
