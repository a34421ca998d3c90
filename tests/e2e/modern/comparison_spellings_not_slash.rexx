/* expect: 3110 at 3 */
a = 1
if a /= a then nop
