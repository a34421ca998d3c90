/* expect: 3026 at 3 after end of file */
select
