/* expect warnings: TALPOW002@12:3 TALPOW002@17:1 */
do i = 1 to 3
  do
    if i = 2 then leave
  end
  select
    when i = 1 then iterate i
    otherwise nop
  end
end
do
  leave
end
do j = 1 to 2
  iterate j
end
iterate
do forever
  leave
end
