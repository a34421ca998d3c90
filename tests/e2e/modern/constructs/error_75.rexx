-- expect: complete
pull 'a'
