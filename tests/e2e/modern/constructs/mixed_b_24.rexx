-- expect: complete
x = 'a'/**/'b'
