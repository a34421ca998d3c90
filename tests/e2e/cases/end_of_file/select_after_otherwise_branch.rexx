/* expect: 4018 at 5 after end of file */
select
  when a then nop
  otherwise nop
