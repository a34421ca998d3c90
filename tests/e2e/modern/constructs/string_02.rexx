-- expect: 702 at 2
x = 'abc
