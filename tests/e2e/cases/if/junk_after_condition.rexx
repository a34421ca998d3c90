/* expect: 3024 at 2:6 */
if a ) then say x
