/* expect: 4026 at 2:24 */
signal on error name t x
