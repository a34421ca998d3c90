/* expect: 303 at 7 after end of file */
select
  when a then do
    say 1


