/* expect: complete */
x =
stem. =
y = ; z = /* nothing */
say x stem.1 y z
