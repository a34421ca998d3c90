/* expect: 4022 at 2:12 */
signal off x
