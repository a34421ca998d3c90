/* expect: complete */
x = '1 23'x '123 45'x ''x 'a bc'X '12  34'x
y = '1 0101'b ''b '0000 1111'B
z = '12'xy '12' x; b = 1; say ',' b
