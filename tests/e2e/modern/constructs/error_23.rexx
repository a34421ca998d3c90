-- expect: 3009 at 2
procedure expose a (b c)
