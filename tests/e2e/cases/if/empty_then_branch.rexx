/* expect: 3032 at 2:12 */
if a then; else nop
