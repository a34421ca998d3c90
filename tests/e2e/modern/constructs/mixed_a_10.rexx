-- expect: complete
'ls' '-l' | 'grep' x
say f('(') f(')')
drop x.
