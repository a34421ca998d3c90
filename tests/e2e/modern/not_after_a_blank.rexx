-- expect: complete
a = 'A'; b = 0
x = a \b
y = 1 \ 0
z = a ~b
w = (a) \b
v = 'a' \b 1.5 \b
u = a \ \b
say a \(b)
if a \= b & a \== b then nop
