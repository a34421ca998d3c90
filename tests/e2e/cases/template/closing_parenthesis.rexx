/* expect: 3012 at 2:8 */
pull a )
