/* expect: 3110 at 3, 3110 at 10 */
say 'before'
if a = then say 'yes'
else say 'no'
say 'between'
if b = 1
  then say 'yes'
  else say 'no'
say 'more'
say 'end' +
