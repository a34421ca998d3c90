-- expect: complete
parse var x 'a' 'b' 1 2 +3 -4 =5
