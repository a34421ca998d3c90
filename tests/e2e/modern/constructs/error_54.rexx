-- expect: complete
address 'a' 'b' 'c'
