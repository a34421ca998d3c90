/* expect: 3024 at 4 after end of file */
/* A tab-indented IF is an IF: its missing THEN is found. */
	if a = 1 say 1
