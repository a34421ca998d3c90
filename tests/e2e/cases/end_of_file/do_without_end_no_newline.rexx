/* expect: 303 at 3 after end of file */
do