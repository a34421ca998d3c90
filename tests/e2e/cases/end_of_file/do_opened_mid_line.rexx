/* expect: 303 at 2:21 after end of file */
say 1; do i = 1 to 3
