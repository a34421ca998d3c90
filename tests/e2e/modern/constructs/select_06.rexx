-- expect: 3027 at 4
select
 when a then nop
 say 1
end
