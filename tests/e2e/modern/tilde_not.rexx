-- expect: complete
a = 1; b = 2
x = ~a
if a ~= b then nop
if ~(a > b) & a ~== b then nop
y = a ~> b ~< b ~>> a ~<< b ~= a
