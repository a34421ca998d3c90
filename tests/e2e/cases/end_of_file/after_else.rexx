/* expect: 3110 at 3:5 after end of file */
if a then nop
else
