/* expect: 3005 at 2, 3110 at 4, 3110 at 7, 3023 at 8 */
x = f(a
 , b)
say 1 +
  ) * 2
say 'x'
say 2 +
end
