-- expect: complete
interpret 'x' 'y'
