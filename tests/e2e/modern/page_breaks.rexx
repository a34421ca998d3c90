-- expect: complete
say 1

x = 1 + 2say xx
