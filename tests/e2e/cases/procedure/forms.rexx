/* expect: complete at 6 */
procedure
procedure expose a
procedure expose a b c
procedure expose (a)
