/* expect: 3027 at 4 after end of file */
select
  when a then nop
