/* expect: 506 at 3 */
x = '4f'x
y = '4g'x
