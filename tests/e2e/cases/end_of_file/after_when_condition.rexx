/* expect: 3024 at 4 after end of file */
select
  when a
