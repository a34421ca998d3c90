-- expect: complete
x = 'abc' 'def' 'ghi'
