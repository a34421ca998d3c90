-- expect: complete
select
 when a then nop; when b then nop
 otherwise nop
end
