/* expect: 3110 at 2, 4102 at 4 */
say 'a' +
say 'b'
say (
