/* expect: complete at 5 */
drop a
drop a b c
drop (a)
