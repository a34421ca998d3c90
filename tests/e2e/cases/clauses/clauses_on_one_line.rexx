/* expect: complete at 3 */
say 1; x = 2; lbl: say x; nop
