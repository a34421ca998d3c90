-- expect: complete
if a then
  nop
else
  nop
