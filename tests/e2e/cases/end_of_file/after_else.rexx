/* expect: 3110 at 4 after end of file */
if a then nop
else
