/* expect: complete at 4 */
say "hello"
x = 1 + 2
