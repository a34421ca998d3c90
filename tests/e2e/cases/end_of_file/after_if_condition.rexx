/* expect: 3024 at 3 after end of file */
if a
