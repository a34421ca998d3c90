/* expect: 3021 at 2:18 */
signal off error x
