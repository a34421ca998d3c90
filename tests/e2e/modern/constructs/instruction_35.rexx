-- expect: complete
say 'a'


