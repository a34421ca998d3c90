/* expect: 3110 at 3, 3110 at 7 */
select
  when a > then say 'big'
  when a = 0 then say 'zero'
  otherwise nop
end
say 'done' +
