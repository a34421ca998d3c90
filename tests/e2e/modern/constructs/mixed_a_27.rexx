-- expect: complete
interpret 'x = 1'; interpret x
