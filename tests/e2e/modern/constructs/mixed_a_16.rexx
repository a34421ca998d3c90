-- expect: complete
if a then
  do
    nop
  end
else
  do
    nop
  end
