/* expect: 506 at 2 */
say 'abc def'x
