/* expect: 501 at 2:7 */
say 1 /* not closed
say 2
