/* expect: complete at 6 */
if a then say x
if a = 1 then x = 2
if f(a) then lbl: nop
if (a) then nop
