/* expect: 3009 at 2:9 */
drop (a b)
