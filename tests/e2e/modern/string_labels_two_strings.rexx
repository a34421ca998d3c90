-- expect: 4101 at 2
'a' 'b': nop
