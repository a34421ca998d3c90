/* expect: 3110 at 2:15 */
parse value f(with) with a
