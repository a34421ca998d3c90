/* expect warnings: TALPOW006@3:5 TALPOW006@4:5 TALPOW006@5:5 TALPOW006@8:6 TALPOW006@11:12 TALPOW006@12:13 */
say substr('abc', 2)
say substr('abc', 1, 2, ' ', 'x')
say left('abc')
say copies('a', , 3)
say max(1, 2, 3, 4, 5, 6, 7, 8)
say date() time('N') queued()
call right 'abc'
x = 'SUBSTR'('abc')
say word('a b c', 2, 1)
say length(strip('  a  ', 'B', ' ', 'x'))
say reverse(length())
say outside(1, 2, 3, 4, 5, 6)
exit
word: return arg(1)
