-- expect: complete
select
 when a then nop
 otherwise
end
