-- expect: complete
x = #abc
