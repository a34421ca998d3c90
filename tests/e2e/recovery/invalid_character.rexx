/* expect: 701 at 3, 701 at 5, 3110 at 6 */
say 'one'
say 'two' ` 'three'
say 'four'
x = 1 ` 2
say 'six' +
