-- expect: complete
say = 1
if = 2
do = 3
signal = 4
