/* expect: 3021 at 3 */
do i = 1 to 3
  iterate 'i'
end
