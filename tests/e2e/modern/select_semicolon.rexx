/* expect: complete */
x = 1
select;
  when x = 1 then say 1
end
select;;

when x then nop
end
