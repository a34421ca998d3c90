/* expect: 4015 at 2:9 */
queue x )
