/* expect: 3029 at 2:7 */
trace 1.5
