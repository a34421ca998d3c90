-- expect: complete
say 'x'\='y'
