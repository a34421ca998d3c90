/* expect: complete at 13 */
if a

/* a comment line */
then
say x
if b; then say y
if c then
  say z
if d

then nop
