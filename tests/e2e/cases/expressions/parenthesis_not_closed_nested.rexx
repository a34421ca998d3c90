/* expect: 3010 at 2:11 */
say ((a) b
