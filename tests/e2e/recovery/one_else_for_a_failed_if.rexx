/* expect: 3110 at 2, 3032 at 4 */
if a = then say 'yes'
else say 'no'
else say 'again'
say 1
