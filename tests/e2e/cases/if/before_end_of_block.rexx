/* expect: complete at 9 */
do
  if a then nop
end
select
  when b then if c then nop
  otherwise if d then nop
end
