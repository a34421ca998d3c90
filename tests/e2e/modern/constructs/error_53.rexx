-- expect: complete
address value 'a' 'b'
