/* expect: complete */
trace xyz
trace .x
trace 1.5
trace -5
trace +3
trace ?r
trace 'o'
options
options 'ETMODE' x
