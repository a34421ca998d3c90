/* expect: complete */
a = 1
select
  when(a=1) then say 1
  when(a=2)then say 2
  otherwise nop
end
select;when(a)then nop;end
