/* expect: 3110 at 3:14 after end of file */
select
  when a then
