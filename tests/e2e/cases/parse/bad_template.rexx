/* expect: 3012 at 2:15 */
parse var x a *
