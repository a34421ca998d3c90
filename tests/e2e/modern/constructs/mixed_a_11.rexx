-- expect: complete
x = 1E3 0.5e+10 .5E-2 5. 007
y = 'ABCDEF'x ''x '1111 0000'b ''b
