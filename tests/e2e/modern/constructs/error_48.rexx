-- expect: 3030 at 5
select
 when a then nop
 otherwise nop
 otherwise nop
end
