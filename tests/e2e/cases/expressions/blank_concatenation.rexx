/* expect: complete at 11 */
x = a b
x = a (b)
x = (a) (b)
x = 'a' (b)
x = 1 (b)
x = 1.5 (b)
x = (a) b
x = (a) 'b' 1
x = a || b
