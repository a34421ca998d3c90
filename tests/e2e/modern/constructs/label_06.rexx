-- expect: complete
a:;b:
