-- expect: complete
select
 when a
  then
   do
     nop
   end
end
