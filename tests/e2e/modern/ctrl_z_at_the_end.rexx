-- expect: complete
say "ab"
/* ab */
say 2
