-- expect: 3025 at 2
procedure expose 1
