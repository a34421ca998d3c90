/* expect: 4006 at 2:13 */
interpret x )
