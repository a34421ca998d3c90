-- expect: complete
/* */ /* */ x = 1
