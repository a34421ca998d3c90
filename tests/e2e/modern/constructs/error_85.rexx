-- expect: complete
options
