-- expect: complete
x = c2x('a') x2c('61') d2x(10) x2d('a') b2x('1010') x2b('a')
