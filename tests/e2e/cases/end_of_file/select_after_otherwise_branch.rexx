/* expect: 4018 at 4:16 after end of file */
select
  when a then nop
  otherwise nop
