-- expect: 3021 at 4
select
 when a then nop
end x
