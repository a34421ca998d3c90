/* expect: complete at 10 */
/* DO, END, ITERATE and LEAVE names compare without regard to case. */
do Count = 1 to 3
  do j = 1 to 2
    if j = 2 then iterate COUNT
    if j = 1 then leave cOuNt
  end J
End count
do Idx_1 = 1; end IDX_1
