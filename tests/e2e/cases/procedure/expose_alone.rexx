/* expect: 3025 at 2:17 */
procedure expose
