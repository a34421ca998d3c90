-- expect: complete
address 1 'x'
address 1.5 'y'
address 'env' 'cmd'
