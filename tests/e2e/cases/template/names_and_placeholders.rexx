/* expect: complete at 5 */
arg a b c
pull . b .
arg a, b
