-- expect: complete
if a then nop
else do; nop; end
