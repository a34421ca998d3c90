-- expect: complete
iterate
