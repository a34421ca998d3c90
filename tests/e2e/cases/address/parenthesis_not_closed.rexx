/* expect: 3010 at 2 */
address (env
