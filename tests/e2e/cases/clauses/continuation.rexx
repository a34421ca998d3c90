/* expect: complete at 8 */
say 'a',
  'b'
x = 1 +,
  2
call f a,
  b
