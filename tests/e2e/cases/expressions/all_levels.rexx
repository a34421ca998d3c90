/* expect: complete at 5 */
x = a | b & c = d || e + f * g ** h
x = a ** b * c + d || e \= f & g && h
x = a // b % c / d - e
