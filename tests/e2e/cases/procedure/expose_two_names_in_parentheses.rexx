/* expect: 3009 at 2:21 */
procedure expose (a b)
