/* expect: 4024 at 2:17 */
signal on error x
