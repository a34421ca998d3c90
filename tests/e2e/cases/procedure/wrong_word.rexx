/* expect: 4013 at 2:11 */
procedure x
