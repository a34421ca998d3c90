/* expect: 3026 at 2:7 after end of file */
select
