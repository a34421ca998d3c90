/* expect: 3010 at 2:13 */
address (env
