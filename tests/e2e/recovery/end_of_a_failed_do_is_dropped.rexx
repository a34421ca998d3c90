/* expect: 3110 at 2, 3110 at 6 */
if x = * 1 then do
  say 'in'
end
say 'out'
say 'last' +
