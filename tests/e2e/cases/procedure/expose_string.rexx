/* expect: 3025 at 2:18 */
procedure expose 'a'
