/* expect: complete at 10 */
x = a'b'
x = 'a'b
x = 'a'1
x = 'a'1.5
x = (a)b
x = 'a'"b"
x = 'a'f(1)
x = 1a
