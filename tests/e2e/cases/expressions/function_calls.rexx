/* expect: complete at 13 */
x = f()
x = f(a)
x = f(a, b)
x = f(,a)
x = f(a,)
x = f(a,,b)
x = f(,)
x = f(g(a), h())
x = 'f'(a)
x = f/* comment */(a)
x = f(a) + g(b) * 2
