/* expect: 3024 at 3:9 after end of file */
select
  when a
