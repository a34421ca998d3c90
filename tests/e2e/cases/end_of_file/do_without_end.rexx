/* expect: 303 at 3:8 after end of file */
do
  say 1
