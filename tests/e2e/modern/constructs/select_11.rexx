-- expect: complete
select
 when a then if b then nop; else nop
end
