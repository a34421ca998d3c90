/* expect: complete at 9 */
x=1
y = x
z /* comment */ = 2
w/* comment */= 3
a.b = 4
say = 5
do = 6
