-- expect: 4013 at 2
procedure foo
