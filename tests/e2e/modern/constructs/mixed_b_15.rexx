-- expect: complete
do;nop;end;
