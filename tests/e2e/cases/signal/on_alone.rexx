/* expect: 4022 at 2:10 */
signal on
