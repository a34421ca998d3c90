/* expect: complete at 15 */
if a then do
  say 1
end
else do
  say 2
end
if a then select
  when b then nop
end
else if c then nop
else select
  when d then nop
end
