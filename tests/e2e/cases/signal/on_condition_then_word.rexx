/* expect: 4024 at 2 */
signal on error x
