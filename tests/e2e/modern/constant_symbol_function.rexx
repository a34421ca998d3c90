/* expect: complete */
x = 100() 5(6)
say x
exit
100: return 1
5: return arg(1)
