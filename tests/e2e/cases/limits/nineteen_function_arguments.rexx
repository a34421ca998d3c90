/* expect: complete at 3 */
x = f(a,a,a,a,a,a,a,a,a,a,a,a,a,a,a,a,a,a,a,b)
