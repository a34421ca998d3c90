/* expect: 3110 at 3, 303 at 5 */
do forever
  say 'a' +
  say 'b'
  leave
