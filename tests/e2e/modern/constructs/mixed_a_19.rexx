-- expect: complete
do i = 1 to 10
  select
    when i = 1 then iterate
    when i = 2 then leave
    otherwise nop
  end
end
