/* expect: 3010 at 2 */
say ((a) b
