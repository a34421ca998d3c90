-- expect: complete
trace ??r
