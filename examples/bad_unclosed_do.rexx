/* bad_unclosed_do.rexx -- a DO block that is never closed */
total = 0
do i = 1 to 5
  total = total + i
say total
