-- expect: complete
if a then nop; else if b then nop; else nop
select; when a then do; end; otherwise nop; end
do; end /* c */
