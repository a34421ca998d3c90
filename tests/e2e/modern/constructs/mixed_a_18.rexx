-- expect: complete
select
  when a then
    nop
  when b then
    if c then nop
    else nop
  otherwise
    nop
end
