-- expect: 3030 at 2
when 1 then nop
