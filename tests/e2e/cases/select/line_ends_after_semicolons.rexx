/* expect: complete at 7 */
select
  when a;
  then nop;
  otherwise nop;
end
