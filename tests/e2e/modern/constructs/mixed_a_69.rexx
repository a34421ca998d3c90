-- expect: complete
exit f(1)
