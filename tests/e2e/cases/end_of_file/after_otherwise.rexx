/* expect: 3110 at 4:12 after end of file */
select
  when a then nop
  otherwise
