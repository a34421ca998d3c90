/* expect: complete at 5 */
x = (a + b) * c
x = ((a))
x = (a || (b - c)) = d
