-- expect: 3021 at 2
select x
 when a then nop
end
