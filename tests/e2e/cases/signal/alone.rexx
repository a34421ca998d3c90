/* expect: 4019 at 2:7 */
signal
