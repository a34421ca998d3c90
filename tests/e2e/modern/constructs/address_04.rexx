-- expect: complete
address 1 'x'
