/* expect: 3006 at 2:19 */
procedure expose (5)
