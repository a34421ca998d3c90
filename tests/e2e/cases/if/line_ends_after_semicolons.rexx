/* expect: complete at 5 */
if a;
then nop;
else nop
