/* expect: 3012 at 2 */
pull a )
