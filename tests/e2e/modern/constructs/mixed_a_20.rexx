-- expect: complete
x = 'a' ||,
    'b' ||,
    'c'
