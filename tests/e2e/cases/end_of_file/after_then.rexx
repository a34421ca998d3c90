/* expect: 3110 at 3 after end of file */
if a then
