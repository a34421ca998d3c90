/* expect: 3010 at 3 */
push
queue (1
