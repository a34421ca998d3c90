-- expect: complete
interpret 'say 1'
interpret x';'y
