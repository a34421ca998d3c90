/* expect: complete */
a = 1; b = 2
if a => b then nop
if a =< b then nop
if a = > b then nop
if a >< b | a <> b then nop
if a >>= b & a <<= b then nop
if a \= b & a \== b & a \> b & a \< b then nop
say a=>b a=<b
