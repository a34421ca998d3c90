/* expect: 3110 at 2:5 */
if (then) then say 1
