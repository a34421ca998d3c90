-- expect: complete
x = 'a'/**/(1)
