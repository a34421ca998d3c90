/* expect: 3032 at 5:1 */
if a then if b then say 1
else say 2
else say 3
else say 4
