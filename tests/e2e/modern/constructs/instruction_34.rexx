-- expect: complete
address 'x' ; say 1
