-- expect: complete
x = f(1,,3)
y = f(,2)
z = f( )
