/* expect: complete at 10 */
if a then say x; else say y
if a then say x
else say y
if a then
  say x
else
  say y
if a then nop; else; nop
