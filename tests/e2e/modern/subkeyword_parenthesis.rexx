/* expect: complete */
pi = '3.14159'
numeric digits(length(pi)) - 1
numeric fuzz(1)
parse value(pi) with a '.' b
parse upper value(pi)with c
signal value('next')
next:
address value('cmd')
trace value('o')
trace('n')
j = 1
say a b c
