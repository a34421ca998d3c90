-- expect: 3027 at 4
select
 when a then nop
 else nop
end
