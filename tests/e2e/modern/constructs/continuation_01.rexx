-- expect: complete
say 'a',
 'b'
x = 1 +,
 2
call f 1,,
 2
exit
f: return
