/* expect: 3110 at 2 */
parse value f(with) with a
