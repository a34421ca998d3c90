/* expect: 3110 at 3 */
/* A tab-indented IF is checked, not passed over as a command. */
	if a = then say 1
