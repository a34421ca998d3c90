-- expect: complete
x = @abc
