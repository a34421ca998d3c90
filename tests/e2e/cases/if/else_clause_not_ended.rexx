/* expect: 4005 at 3:13 */
if a then nop
else drop (b) c
