/* expect: 303 at 5 after end of file */
do i = 1 to 3
  if a then nop
  else nop
