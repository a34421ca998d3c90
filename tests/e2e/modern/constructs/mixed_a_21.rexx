-- expect: complete
call f 'a',,
  'b'
exit
f: return
