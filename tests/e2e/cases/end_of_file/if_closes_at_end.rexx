/* expect: complete at 5 */
do
  if a then nop
end
