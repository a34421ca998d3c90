/* expect: complete */
parse value with a b
parse upper value with
parse value withx with c
say a b c
