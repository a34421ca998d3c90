/* IF without THEN */
if a = 1
  say "one"
