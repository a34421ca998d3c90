/* expect: complete at 10 */
x = a = b
x = a == b
x = a \== b
x = a <> b
x = a >= b
x = a << b
x = a >>= b
x = a = b = c
