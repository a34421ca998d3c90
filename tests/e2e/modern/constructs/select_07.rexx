-- expect: 3027 at 3
select
 when a then nop
