/* expect: 3027 at 3:18 after end of file */
x = 1; select
  when x then nop
