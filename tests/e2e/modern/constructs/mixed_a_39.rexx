-- expect: complete
x = time('E')
y = date('S', '20200101', 'S')
