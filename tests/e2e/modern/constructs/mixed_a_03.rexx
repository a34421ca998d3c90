-- expect: complete
signal on syntax name syntax_handler
interpret 'call' name
exit
syntax_handler: say condition('D'); exit 1
