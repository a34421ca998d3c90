/* expect: complete at 6 */
call f a
call f a, b
call f a b, f(c, d), (e)
call 'f' 1 + 2
