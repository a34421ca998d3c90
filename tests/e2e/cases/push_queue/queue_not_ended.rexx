/* expect: 4015 at 2 */
queue x )
