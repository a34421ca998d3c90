/* expect: 303 at 4 after end of file */
if a then do
  say 1
