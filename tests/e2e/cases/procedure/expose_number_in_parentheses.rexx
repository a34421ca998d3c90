/* expect: 3006 at 2 */
procedure expose (5)
