/* expect: complete at 5 */
SAY 1
Say 2
sAy(3)
