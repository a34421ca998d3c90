-- expect: complete
select
 when a then nop
 when b then do
  say 1
 end
 otherwise
  say 2
  say 3
end
