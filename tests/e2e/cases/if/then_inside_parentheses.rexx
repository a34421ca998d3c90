/* expect: complete at 4 */
if (a = then) then say 1
if f(a, b then) then nop
