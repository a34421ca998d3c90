/* expect: complete at 5 */
push x
queue x
push 'a' b
