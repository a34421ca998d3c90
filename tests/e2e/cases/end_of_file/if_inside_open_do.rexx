/* expect: 303 at 4:11 after end of file */
do i = 1 to 3
  if a then nop
  else nop
