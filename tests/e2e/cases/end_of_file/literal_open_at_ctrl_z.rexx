/* expect-text: "Unmatched \"" at 2 exit 1 */
say "cut by a Ctrl-Z behind it" more
