/* expect: complete at 12 */
do i = 1 to 3
  iterate
  leave
  iterate i
  leave i
  if i > 1 then leave i
end
do forever
  leave
end
