/* expect: complete at 4 */
nop
nop; nop
