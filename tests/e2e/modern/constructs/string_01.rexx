-- expect: complete
x = 'a''b'
y = "a""b"
z = '41'x || '0101'b || ''x || '41 42'x
w = 'abc' 'def'
