-- expect: complete
return 'x' || y
