-- expect: 3008 at 2
parse var x a -'b'
