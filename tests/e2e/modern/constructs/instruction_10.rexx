-- expect: complete
return 1 2
