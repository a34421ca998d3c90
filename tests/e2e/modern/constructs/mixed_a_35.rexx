-- expect: complete
x = "it's"; y = 'say "hi"'
