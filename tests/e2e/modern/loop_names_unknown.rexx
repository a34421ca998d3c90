/* expect: complete */
do i = 1 to 3
  if i = 2 then iterate j
  leave k
end
iterate
leave x
