/* expect: complete at 8 */
x = - - a
x = \ a
x = + - \ a
x = -a ** -2
x = \(a = b)
say -1
