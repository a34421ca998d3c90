/* expect: 4001 at 2 */
address (env) x
