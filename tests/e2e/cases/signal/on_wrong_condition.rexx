/* expect: 4022 at 2:11 */
signal on x
