/* expect: 4102 at 2, 3110 at 2, 4102 at 3 */
x = (; y = 1 +
z = (
say 'fine'
