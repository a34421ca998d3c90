/* expect: 303 at 2:3 after end of file */
do