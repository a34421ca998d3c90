-- expect: complete
x = ''
y = ""
