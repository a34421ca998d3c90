/* expect: 4006 at 2 */
interpret x )
