/* expect: 3027 at 3:18 after end of file */
select
  when a then nop
