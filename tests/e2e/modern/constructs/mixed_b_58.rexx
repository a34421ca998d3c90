-- expect: complete
upper /* c */ x
