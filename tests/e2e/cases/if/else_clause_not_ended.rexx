/* expect: 4005 at 3 */
if a then nop
else drop (b) c
