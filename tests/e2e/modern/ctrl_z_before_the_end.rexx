-- expect: 701 at 4
say "ab"
/* ab */
say 1 
say 2
