-- expect: complete
signal on error; 'cmd'; exit; error: say 'err'; exit 1
