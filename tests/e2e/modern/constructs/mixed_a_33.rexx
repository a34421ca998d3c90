-- expect: complete
x = 1;y = 2;z = x+y;say z
