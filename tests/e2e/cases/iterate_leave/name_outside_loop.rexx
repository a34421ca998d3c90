/* expect: 306 at 2 */
iterate i
