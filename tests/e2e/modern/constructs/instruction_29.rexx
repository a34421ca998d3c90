-- expect: complete
'cmd' arg1
"ls -l"
'x'y
