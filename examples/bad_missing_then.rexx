/* bad_missing_then.rexx -- an IF whose THEN was forgotten */
parse arg n
if n > 10
  say 'big'
else
  say 'small'
