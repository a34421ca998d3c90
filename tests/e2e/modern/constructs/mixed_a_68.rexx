-- expect: complete
procedure expose a. b c.d
