/* expect: 3024 at 2:5 after end of file */
if a
