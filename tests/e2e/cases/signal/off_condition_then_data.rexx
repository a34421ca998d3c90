/* expect: 3021 at 2 */
signal off error x
