-- expect: complete
x /* c */ = /* c */ 1
