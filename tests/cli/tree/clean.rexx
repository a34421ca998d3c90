/* A clean program */
say "hello"
exit 0
