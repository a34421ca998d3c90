-- expect: complete
return -1
