/* expect: 4001 at 2 */
signal value x )
