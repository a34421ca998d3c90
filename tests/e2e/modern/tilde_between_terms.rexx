-- expect: 4101 at 3
if ~exists('x') then nop
x = a~b
