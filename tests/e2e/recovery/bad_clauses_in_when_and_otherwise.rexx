/* expect: 3110 at 4, 3110 at 8, 3110 at 11 */
select
  when a = 1 then
    say 'one' +
  when a = 2 then do
    say 'two'
  end
  otherwise say 'other' * / 2
end
say 'after'
say 'last' ||
