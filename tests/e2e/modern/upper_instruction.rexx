-- expect: complete
upper x
upper x y.z a. (b)
upper = 1
upper(x)
x.upper = 1
if a then upper x
else UPPER y
exit
upper: return
