/* expect: complete at 9 */
arg a ',' b
pull a "x" b
arg a 5 b
arg a +5 b -3 c =7 d
arg a (p) b
arg a +(p) b
arg a =(p) b -(q)
