-- expect: 4001 at 6
address system 'ls'
address command
address
address value x
address (x) 'cmd'
address 'sys' 'cmd'
address sys cmd x
