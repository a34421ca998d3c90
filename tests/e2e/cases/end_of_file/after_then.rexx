/* expect: 3110 at 2:10 after end of file */
if a then
