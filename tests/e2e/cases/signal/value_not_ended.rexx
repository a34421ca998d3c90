/* expect: 4001 at 2:16 */
signal value x )
