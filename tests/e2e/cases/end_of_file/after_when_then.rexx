/* expect: 3110 at 4 after end of file */
select
  when a then
