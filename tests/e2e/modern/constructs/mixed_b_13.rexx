-- expect: complete
say 'a' 'b'||'c'
say a.b.c.
drop a.1
