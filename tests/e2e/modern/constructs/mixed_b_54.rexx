-- expect: complete
say x /* c */ (1)
