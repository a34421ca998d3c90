/* expect: 3021 at 2:5 */
nop x
