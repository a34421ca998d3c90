-- expect: 3030 at 5
select
 when a then nop
 otherwise nop
 when b then nop
end
