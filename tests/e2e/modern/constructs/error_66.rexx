-- expect: 702 at 3
x = 'abc'
y = x"
