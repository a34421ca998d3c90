-- expect: 702 at 2
parse var x a 'b
