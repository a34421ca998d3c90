/* expect: 3110 at 2 */
if (then) then say 1
