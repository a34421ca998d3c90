/* expect: 303 at 6:1 after end of file */
select
  when a then do
    say 1


