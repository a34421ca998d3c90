/* expect: 3024 at 2 */
if a ) then say x
