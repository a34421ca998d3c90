/* expect: 303 at 4 after end of file */
do
  say 1
