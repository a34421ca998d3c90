/* expect: 303 at 3:8 after end of file */
if a then do
  say 1
