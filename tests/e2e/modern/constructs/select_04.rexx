-- expect: complete
select
 when a then
 nop
end
