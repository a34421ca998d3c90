/* expect: 3032 at 4 */
x = 1
if x then say 1
then say 2
