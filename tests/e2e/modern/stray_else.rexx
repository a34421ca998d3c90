/* expect: 3032 at 3 */
x = 1
else say 2
