/* expect: 702 at 2, 4102 at 4 */
say 'hello
say 1
y = (
