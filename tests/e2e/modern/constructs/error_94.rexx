-- expect: complete
x = $abc
