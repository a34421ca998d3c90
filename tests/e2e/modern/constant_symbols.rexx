/* expect: complete */
x = 1.2.3
y = 0..65 12abc .5e3 1e+5 1E-2 ..
z = .
parse var x a . b
say x y z a b
