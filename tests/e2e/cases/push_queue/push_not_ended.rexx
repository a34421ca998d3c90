/* expect: 4014 at 2:8 */
push x )
