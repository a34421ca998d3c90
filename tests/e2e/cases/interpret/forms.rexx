/* expect: complete at 4 */
interpret 'say 1'
interpret x y
