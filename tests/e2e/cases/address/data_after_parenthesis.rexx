/* expect: 4001 at 2:13 */
address (env) x
