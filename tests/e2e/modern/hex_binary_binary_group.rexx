/* expect: 506 at 2 */
say '0101 1'b
