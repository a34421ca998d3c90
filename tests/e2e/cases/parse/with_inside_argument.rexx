/* expect: complete at 3 */
parse value f(a with) with b
