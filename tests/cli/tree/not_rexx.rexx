say "no comment first"
