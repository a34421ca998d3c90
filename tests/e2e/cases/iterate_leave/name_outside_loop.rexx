/* expect: 306 at 2:9 */
iterate i
