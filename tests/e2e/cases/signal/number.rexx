/* expect: 4019 at 2:8 */
signal 5
